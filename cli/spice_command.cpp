// SPDX-License-Identifier: GPL-3.0-or-later
// diplexer-cli spice F R Qk Qd: the design's SPICE netlist.
#include "cli/command_setup.h"
#include "model/spice_netlist.h"

namespace diplexer::cli {

Outcome RunSpice(const Words& words, std::ostream& out) {
    Arguments arguments;
    DesignInputs inputs;
    Outcome outcome = PrepareDesign("spice", words, {}, arguments, inputs);
    if (outcome.ok()) {
        out << SpiceNetlist() << "* " << DescribeInputs(inputs)
            << "; add the analysis lines here\n.end\n";
    }
    return outcome;
}

}  // namespace diplexer::cli
