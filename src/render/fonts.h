#pragma once

/// Maps the font names the plot asks for onto fonts installed with the program's packages,
/// so that Chinese text never renders as empty boxes.
void InstallFontSubstitutions();
