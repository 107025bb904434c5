/*
 * Binds the templates that items carry to their data fields; FlowerCoffin inherits Coffin's
 * binding.
 */
#include "stacks/Items.h"

#include "platform/data/Fields.h"

void Coffin::Reflect(engine::Fields& f) { f("_urnTemplate", _urnTemplate); }
void DeadBody::Reflect(engine::Fields& f) { f("_urnTemplate", _urnTemplate); }
void Urn::Reflect(engine::Fields& f) { f("_revivedCustomer", _revivedCustomer); }
