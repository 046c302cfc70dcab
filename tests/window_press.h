// SPDX-License-Identifier: GPL-3.0-or-later
// The window's calculate sequence without the window: the four inputs typed
// into the model's plain fields, then "РАСЧЕТ" up to the response at F (the
// component fields, K, the loss D and the SWR at F).
#pragma once

#include "model/components.h"
#include "model/diplexer_state.h"
#include "model/fields.h"
#include "model/network_response.h"

namespace diplexer {

inline void PressWithInputs(const char* F, const char* R, const char* Qk, const char* Qd) {
    ResetDiplexerState();
    UseFieldAccess({nullptr, nullptr});
    SetFieldText(FreqInput, F);
    SetFieldText(ResistanceInput, R);
    SetFieldText(QkInput, Qk);
    SetFieldText(QdInput, Qd);
    BeginCalculation();
    ShowResponseAtWorkingFrequency();
}

}  // namespace diplexer
