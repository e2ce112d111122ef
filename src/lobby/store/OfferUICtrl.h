#pragma once

#include "engine/core/Process.h"
#include "lobby/UIOpenType.h"
#include "lobby/store/AnalysisCatalogs.h"
#include "lobby/store/HallPopStoreItem.h"

namespace game {

/// One of the four offer pop-ups. They differ only in their panel, their daily flag and their product.
template<HallPopStoreType Kind, AnalysisCatalogs::Found (AnalysisCatalogs::*Lookup)() const>
class OfferUICtrl : public engine::Singleton<OfferUICtrl<Kind, Lookup>> {
public:
    /// Looks the product up now, and keeps it.
    void Init(const engine::Node& panel) { item_.Init(panel, Kind, (AnalysisCatalogs::Instance().*Lookup)()); }
    void Show(UIOpenType /*openType*/, bool /*isFirst*/, BuyCall call) { item_.Show(std::move(call)); }
    void UpdateTime(const std::string& timeString) const { item_.UpdateTime(timeString); }

private:
    HallPopStoreItem item_;
};

using SpecialOfferUICtrl = OfferUICtrl<HallPopStoreType::SpecialOffer, &AnalysisCatalogs::SpecialOfferProduct>;
using LastChanceOfferUICtrl = OfferUICtrl<HallPopStoreType::LastChanceOffer, &AnalysisCatalogs::LastChanceOfferProduct>;
using StarterPackerUICtrl = OfferUICtrl<HallPopStoreType::StarterPacker, &AnalysisCatalogs::StarterPackProduct>;
using TimeSpecialOfferUICtrl =
    OfferUICtrl<HallPopStoreType::TimeSpecialOffer, &AnalysisCatalogs::TimeSpecialOfferProduct>;

} // namespace game
