// SPDX-License-Identifier: GPL-3.0-or-later
// Not built: the include check must refuse the Windows API outside the
// Windows toolkit.
#include <windows.h>
