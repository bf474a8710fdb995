// Until the storage lands AppliquerVueEnregistree: nothing to apply, zoneTrace stays as bound.
void AppliquerVueEnregistree() {}
