/*
 * Keeps one hook for the whole program, empty until SetHook fills it, and lets Ask consult it.
 */
#include "engine/util/file_steps.h"

#include <utility>

namespace Engine::FileSteps {
namespace {

Hook& Current() {
    static Hook hook;
    return hook;
}

}  // namespace

void SetHook(Hook hook) { Current() = std::move(hook); }

StepAnswer Ask(FileStep step) { return Current() ? Current()(step) : StepAnswer::Proceed(); }

}  // namespace Engine::FileSteps
