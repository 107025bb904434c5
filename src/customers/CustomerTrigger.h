#pragma once
// A volume that reports customers (the one in front of a cash desk).

#include "core/Trigger.h"
#include "customers/Customer.h"

class CustomerTrigger : public Trigger<Customer> {};
