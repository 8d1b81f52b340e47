/*
 * Each handler sets or clears one flag and keeps no state here, so a press lasts until its own
 * release arrives.
 */
#include "entities/virtual_input_panel.h"

#include "entities/input_wrapper.h"

namespace Skipmoor {

void VirtualInputPanel::LeftOnPress() { InputWrapper::Instance().SetVirtualLeft(true); }

void VirtualInputPanel::LeftOnRelease() { InputWrapper::Instance().SetVirtualLeft(false); }

// Leaves the left flag alone: both directions can be set at once.
void VirtualInputPanel::RightOnPress() { InputWrapper::Instance().SetVirtualRight(true); }

void VirtualInputPanel::RightOnRelease() { InputWrapper::Instance().SetVirtualRight(false); }

void VirtualInputPanel::UpOnPress() { InputWrapper::Instance().SetVirtualUp(true); }

void VirtualInputPanel::UpOnRelease() { InputWrapper::Instance().SetVirtualUp(false); }

}  // namespace Skipmoor
