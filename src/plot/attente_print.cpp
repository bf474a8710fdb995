// Until the print helper lands src/print/etat.h: the print options the paper paths read.
#if !__has_include("print/etat.h")
#include <array>
#include <cstdint>
int16_t impressionAnnulee = 0;
int16_t impressionNoir = 0;
int16_t impressionSansPointilles = 0;
std::array<double, 5> fenetreTraceImprimee{};
#endif
