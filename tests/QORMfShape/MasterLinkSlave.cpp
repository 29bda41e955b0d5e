#include "tests/QORMfShape/MasterLinkSlave.h"

// The slave types of the behaviour and solid-access tests.
QOR_REGISTER(QORTestMasterLinkSlave)
    .Kind(2)
    .Extends("BhvSlaveElement", "BhvSlaveSolid", "SaSlaveSolid")
    .Answers<QORISlaveGeometry>();
