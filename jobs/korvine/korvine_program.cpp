/*
 * Ties the costing screens into one loop: each function here runs its step on the shared Session
 * and returns the Place to show next. A part must be loaded before it can be posted, and posted
 * before it is billed.
 */
#include "jobs/korvine/korvine_program.h"

#include "jobs/korvine/billing.h"
#include "jobs/korvine/job_prompt.h"
#include "jobs/korvine/korvine_steps.h"
#include "jobs/korvine/post_prompt.h"

namespace shop::korvine {

namespace {

constexpr ScreenRow<Session, Place> kScreens[] = {
    {Place::kJobPrompt, step::kJobPrompt, job_prompt_screen},
    {Place::kPostPrompt, step::kPostPrompt, post_prompt_screen},
    {Place::kBilling, step::kBilling, billing_screen},
};

}  // namespace

const ProgramScreens<Session, Place> kProgram{ProgramId::kKorvine, step::kStart, start, kScreens};

Place start(Session& session) {
  costing_start(session);
  return Place::kJobPrompt;
}

Place job_prompt_screen(Session& session) {
  return job_prompt(session) ? Place::kPostPrompt : Place::kJobPrompt;
}

Place post_prompt_screen(Session& session) {
  // Any answer other than kPosted skips the billing and drops back to the job prompt.
  return post_prompt(session) == PostAnswer::kPosted ? Place::kBilling : Place::kJobPrompt;
}

Place billing_screen(Session& session) {
  bill_part(session);
  return Place::kJobPrompt;
}

}  // namespace shop::korvine
