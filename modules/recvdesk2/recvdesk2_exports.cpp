// recvdesk2's exports. DBSync and LibExit come from the module life shared by both modules;
// the screen exports and the customer print exports join them here.
#include "recvdesk2.h"
