// A type that answers the solid insertion through the base alone moves no solid.

#include <gtest/gtest.h>

#include "Host/Modeler/TreeEditing/QORIZviUseSolidInsertion.h"

TEST(SolidInsertionAdapt, TheBaseRefusesBothMoves) {
  QORZvrUseSolidInsertionAdapt adapt;
  EXPECT_EQ(adapt.ReorderSolid(QORBaseUnknown_var()), E_NOTIMPL);
  EXPECT_EQ(adapt.InsertSolid(QORBaseUnknown_var()), E_NOTIMPL);
}
