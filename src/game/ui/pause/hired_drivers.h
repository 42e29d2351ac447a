#pragma once

#include <vector>

#include "engine/scene/handle.h"

namespace fw {

class Object;
class PauseMenu;
namespace ui {
class Button;
}

// Ten o'clock, as a clock that is only glanced at sees it. A day on which nobody looks in the minutes before is lost.
class Payday {
public:
    // True at the first glance from ten o'clock on.
    bool HasCome(double hour);

private:
    bool is_near_ = false;
};

// The drivers of data/shop.yaml, who are hired once and then bring in money every game day.
class HiredDrivers {
public:
    HiredDrivers(PauseMenu& menu, const Object& panels);

    void HireDriver(int driver_id);
    void RefreshDrivers() const;
    // Every frame, with the game's hour.
    void PayWhenDue(double hour);

private:
    struct Driver {
        int price, profit;  // euros
        Handle<ui::Button> hire;
        Handle<Object> hired;
    };

    PauseMenu& menu_;
    std::vector<Driver> drivers_;  // by id
    Payday payday_;
    double last_update_drivers_ = 0;
};

}  // namespace fw
