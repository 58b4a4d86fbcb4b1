#include "networkinterfacesmodel.h"

bool NetworkInterfacesModel::discover(bool, bool)
{
    return false;
}

void NetworkInterfacesModel::clear() {}
