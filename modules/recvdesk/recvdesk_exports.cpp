// recvdesk's exports. DBSync and LibExit come from the module life shared by both modules;
// the screen export joins them here.
#include "recvdesk.h"
