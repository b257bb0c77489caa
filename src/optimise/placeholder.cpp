// Replaced by the optimum search.
