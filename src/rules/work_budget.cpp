#include "rules/work_budget.h"

#include "rules/rules_host.h"

namespace lantern {

void WorkBudget::Exhaust(std::string_view why) {
  exhausted_ = true;
  if (logged_) return;
  logged_ = true;
  ++runawayCount_;
  host_.Log(why);
}

}  // namespace lantern
