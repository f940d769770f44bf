// The result windows the main window opens, each built in a file of its own
// and gathered here for the main window.
#pragma once

#include "viewers/frmBuckl.h"
#include "viewers/frmDBuckl.h"
#include "viewers/frmDeflection.h"
#include "viewers/frmDispl2.h"
#include "viewers/frmForce.h"
#include "viewers/frmInfluence.h"
