#include "rules/work_budget.h"

#include "rules/rules_host.h"

namespace lantern {

void WorkBudget::Exhaust() {
  exhausted_ = true;
  if (logged_) return;
  logged_ = true;
  ++runawayCount_;
  host_.Log("card programs ran away; the remaining acts are dropped");
}

}  // namespace lantern
