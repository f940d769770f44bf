/*
 * Defines the single port object; its entries start out empty.
 */
#include "model/program_port.h"

ProgramPort Port;
