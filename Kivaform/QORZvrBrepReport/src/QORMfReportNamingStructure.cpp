// The library's naming structure, an operand or result of a procedural report with its feature, and its
// report name: the number that the label services give its feature and key.

#include "Kivaform/QORZvrBrepReport/QORMfReportNamingStructure.h"

#include <string>

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"

QORMfReportNamingStructure::QORMfReportNamingStructure(long featureNumber, const QORBaseUnknown_var& geometry,
                                                       const QORBaseUnknown_var& feature)
    : QORReportNamingStructure(featureNumber, geometry, 0), feature_(feature) {}

QORMfReportNamingStructure::QORMfReportNamingStructure(QORBrpScope* scope, const QORBaseUnknown_var& feature)
    : QORReportNamingStructure(scope, 0), feature_(feature) {}

QORString QORMfReportNamingStructure::GetReportName(const QORUnicodeString& key) {
  const auto feature = As<QORISpecObject>(GetFeature());
  return QORString(std::to_string(QOREtiquetteServices::SyntaxeFsur(feature, key)).c_str());
}
