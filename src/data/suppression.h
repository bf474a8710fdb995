// Deleting a protection, a link with its feeder, or a substation. Each runs in one transaction:
// a failure leaves the database as it was and tells the user. True when the deletion was done.
#pragma once

bool SupprimerProtection();
bool SupprimerDepart();
bool SupprimerPoste();
