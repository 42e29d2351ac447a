#include "game/world/coin3d.h"

#include "engine/scene/object.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"

namespace fw {

void Coin3D::OnStart() {
    if (Level::GetCollectedCoin(coin_id)) Destroy(Owner());
}

void Coin3D::SetCollected() {
    // The coin lingers until the frame ends, and may be touched again.
    if (Level::GetCollectedCoin(coin_id)) return;
    Level::SetGold(SaturatedInt(std::int64_t{Level::GetGold()} + kGold));
    Level::SetCollectedCoin(coin_id, true);
    if (MainGameplay* main = MainGameplay::Find()) main->CoinCollected();
    Destroy(Owner());
}

}  // namespace fw
