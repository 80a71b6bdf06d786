// A file of the link floor that includes a header of the top floor: it must not build.
#include "app/Language.h"
