// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/toolkit_win32.h"

#include <initguid.h>

#include <objbase.h>
#include <oleacc.h>

namespace diplexer {

namespace {

// The platform's annotation service, asked for once; the names given through
// it are cleared before the controls go.
IAccPropServices* services = nullptr;
bool asked = false;

IAccPropServices* Services() {
    if (!asked) {
        asked = true;
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
            services = nullptr;
        }
    }
    return services;
}

}  // namespace

// What a screen reader says of a control. Where the platform has no such
// service (Wine answers E_NOTIMPL), nothing is said, and nothing else changes.
void SetAccessibleText(int control, std::string_view name, std::string_view description) {
    const ControlRecord* record = Control(control);
    IAccPropServices* accessible = Services();
    if (record == nullptr || accessible == nullptr) {
        return;
    }
    accessible->SetHwndPropStr(record->hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                               Wide(name).c_str());
    if (!description.empty()) {
        accessible->SetHwndPropStr(record->hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF,
                                   PROPID_ACC_DESCRIPTION, Wide(description).c_str());
    }
}

void ForgetAccessibleTexts() {
    if (services != nullptr) {
        MSAAPROPID names[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
        for (int n = 1; n < kMaxControls; ++n) {
            if (const ControlRecord* record = Control(n)) {
                services->ClearHwndProps(record->hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, names, 2);
            }
        }
        services->Release();
        services = nullptr;
    }
    if (asked) {
        CoUninitialize();
        asked = false;
    }
}

}  // namespace diplexer
