#pragma once

#include "engine/scene/Node.h"
#include "server/records/CatalogueRecords.h"

#include <functional>

namespace game {

/// One day's row in the VIP dialog, which owns seven.
class DailyVipStoreItem {
public:
    void Init(int idx, const engine::Node& cell);
    void SetProduct(const MSGStoreProductData& product) const;
    void SetData(bool isCurDay, bool isSigned, bool isLock) const;
    void SetBtnData(bool btnVisible, bool btnEnable, const std::string& btnTitle) const;
    void ClickApplyBtn();

    std::function<void(int idx)> ClickCall;

private:
    engine::Node cell_;
    int thisIdx_ = 0;
};

} // namespace game
