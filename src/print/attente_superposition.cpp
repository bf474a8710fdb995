// Until the superposition window lands: the model codes and relay ends of its two postes.
#include <cstdint>
int16_t typeProtectionPoste1 = 0, typeProtectionPoste2 = 0;
int16_t positionProtectionPoste1 = 0, positionProtectionPoste2 = 0;
