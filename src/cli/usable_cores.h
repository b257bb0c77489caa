#pragma once
// How many threads a batch answers on when the command line does not say.

/// The processors this process may run on (its affinity mask, as `nproc` counts them), at
/// least 1.
int UsableCores();
