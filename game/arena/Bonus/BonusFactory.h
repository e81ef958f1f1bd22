#pragma once

#include "game/arena/Bonus/BonusBase.h"

#include <memory>

namespace Roadix {

// Makes the items of one kind; the scene's container holds one per bonus type, bound under
// the type as id.
class BonusFactory {
public:
    virtual ~BonusFactory() = default;
    virtual std::unique_ptr<BonusBase> Create() = 0;
};

template <class TBonus> class BonusFactoryOf final : public BonusFactory {
public:
    std::unique_ptr<BonusBase> Create() override { return std::make_unique<TBonus>(); }
};

} // namespace Roadix
