// The registration of the navigator's filter on use-cell sets of live shapes.

#include "Kivaform/QORZvrPrtCont/QOREMLSUCSetNavigateFilter.h"

QOR_REGISTER(QOREMLSUCSetNavigateFilter).Kind(4).Extends("MechanicalLiveShapeUseCellSet").Answers<QORINavigateFilter>();
