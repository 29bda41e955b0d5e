#pragma once
// The volume test of every 3D geometrical element of this library: none is a volume.

#include "Kivaform/QORMfShape/QORMf3DBehavior2Adapter.h"

class QORMf3DBehavior2Impl : public QORMf3DBehavior2Adapter {
  QOR_CLASS(QORMf3DBehavior2Impl);
};
