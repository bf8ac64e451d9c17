#include "UserManager.h"

UserManager& UserManager::shared()
{
    static UserManager manager;
    return manager;
}
