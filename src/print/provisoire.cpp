// Empty bodies of the print routines not written yet, so that callers link.
#include "print/impression.h"

void ImprimerTrace() {}
void ImprimerTraceSuperposition() {}
