#include "Kivaform/MF0ROOT/QORMfPartManage.h"

QOR_REGISTER(QORMfPartManage).Kind(2).Extends("MechanicalPart").Answers<QORIZviPartUpdateRegister>();
