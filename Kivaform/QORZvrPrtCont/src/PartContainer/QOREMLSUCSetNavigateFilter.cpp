#include "Kivaform/QORZvrPrtCont/QOREMLSUCSetNavigateFilter.h"

QOR_REGISTER(QOREMLSUCSetNavigateFilter).Kind(4).Extends("MechanicalLiveShapeUseCellSet").Answers<QORINavigateFilter>();
