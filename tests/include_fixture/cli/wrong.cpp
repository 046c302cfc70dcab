// SPDX-License-Identifier: GPL-3.0-or-later
// Not built: the include check must refuse this file of the command-line
// program, which links no toolkit and only the plot scale of the display.
#include "cli/sweep.h"
#include "display/plot_scale.h"
#include "display/response_plots.h"
