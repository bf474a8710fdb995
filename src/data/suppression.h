// Deleting a protection, a link with its feeder, or a substation. Each runs in one transaction:
// a failure leaves the database as it was and tells the user. True when the deletion was done.
#pragma once

bool SupprimerProtection();
// The protection chosen in the deletion dialog: refused, said and nothing deleted, when the link has
// no association of it and one of its associations has an id that names no row.
bool SupprimerProtectionChoisie();
bool SupprimerDepart();
bool SupprimerPoste();
