// Every internal routine of the solver library.
#pragma once

#include "analysis.h"
#include "assembly.h"
#include "condensation.h"
#include "displacements.h"
#include "eigen.h"
#include "element_matrices.h"
#include "lapack.h"
#include "loads.h"
#include "preparation.h"
#include "recovery.h"
#include "solver_context.h"
