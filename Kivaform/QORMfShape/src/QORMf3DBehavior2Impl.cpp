// The registration of the volume test that every 3D geometrical element answers: none is a volume.

#include "Kivaform/QORMfShape/QORMf3DBehavior2Impl.h"

QOR_REGISTER(QORMf3DBehavior2Impl)
    .Kind(2)
    .Base("QORIMf3DBehavior2")
    .Component("Kivaform")
    .Extends("GeometricalElement3D")
    .Answers<QORIMf3DBehavior2>();
