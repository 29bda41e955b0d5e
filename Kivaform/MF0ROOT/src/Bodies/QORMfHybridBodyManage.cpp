// The registration of the body management interfaces on hybrid bodies.

#include "Kivaform/MF0ROOT/QORMfHybridBodyManage.h"

QOR_REGISTER(QORMfHybridBodyManage)
    .Kind(2)
    .Extends("HybridBody")
    .Answers<QORIMechanicalTool, QORIZviUseMechanicalTool, QORIPrtSolidManagement, QORIMfTool,
             QORIShapeFeatureProperties, QORIShapeFeaturePropertiesPro>();
