// The paste management is not written yet: a feature that has a father stays in it, and no other is placed
// in a tool.

#include "Kivaform/MF0CCP/QORMfPrtContCCP.h"

QOR_REGISTER(QORMfPrtContCCP).Kind(2).Component("Kivaform").Extends("QORPrtCont").Answers<QORIPrtContCCPManagement>();

QORISpecObject_var QORMfPrtContCCP::AddFeatureInTool(const QORISpecObject_var& feature) {
  return feature ? feature->GetFather() : QORISpecObject_var();
}
