#pragma once

namespace Sdk::Share {

// What the share sheet reports: the platform may not be able to tell (Unknown).
enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };

} // namespace Sdk::Share
