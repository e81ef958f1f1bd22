#pragma once

#include <string>

namespace HalvornTools::RateApp {

// This app's page in the store.
class RateApp {
public:
    // The store application's own link to the app's details page.
    static std::string storeLink();
    // Opens storeLink() with the desktop's default handler; a warning when nothing took it.
    static void Open();
};

} // namespace HalvornTools::RateApp
