// Characteristic elements in bodies of their own, and the axis systems.

#include "Host/Kernel/QORBodyDatumiser.h"
#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// How one body builder differs from the others: the host operation that makes the geometry, and its
/// breadcrumbs.
struct CharacteristicBuilder {
  QORGeometry_var (*geometry)(const QORGeoFactory_var&, const QORBaseUnknown_var&);
  int noFactory;
  int noObject;
  const char* text;
};

const CharacteristicBuilder kAxisBuilder{&QORZvlTopoServices::CreateAxis, 5131, 5133,
                                         "QORMfTopoServices::CreateAxisBody erreur, sortie NULL_var"};
const CharacteristicBuilder kExtremityBuilder{&QORZvlTopoServices::CreateExtremity, 5141, 5143,
                                              "QORMfTopoServices::CreateExtremityBody erreur, sortie NULL_var"};
const CharacteristicBuilder kPlanarSubElemBuilder{&QORZvlTopoServices::CreatePlanarSubElem, 5151, 5153,
                                                  "QORMfTopoServices::CreatePlanarSubElemBody erreur, sortie NULL_var"};

QORBody_var BuildCharacteristicBody(const CharacteristicBuilder& builder, const QORGeoFactory_var& factory,
                                    const QORBaseUnknown_var& object, QORSoftwareConfiguration* configuration) {
  if (!factory) {
    QORSysBftier(builder.noFactory, builder.text, 0);
    return {};
  }
  if (!object) {
    QORSysBftier(builder.noObject, builder.text, 0);
    return {};
  }
  const QORGeometry_var geometry = builder.geometry(factory, object);
  if (!geometry) return {};
  return QORMfTopoServices::CreateInternalBody(factory, geometry, configuration);
}

constexpr const char* kDatumiserText = "QORMfTopoServices::DatumiserIsApropriate erreur, sortie FALSE";

}  // namespace

QORBody_var QORMfTopoServices::CreateAxisBody(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object,
                                              QORSoftwareConfiguration* configuration) {
  return BuildCharacteristicBody(kAxisBuilder, factory, object, configuration);
}

QORBody_var QORMfTopoServices::CreateExtremityBody(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object,
                                                   QORSoftwareConfiguration* configuration) {
  return BuildCharacteristicBody(kExtremityBuilder, factory, object, configuration);
}

QORBody_var QORMfTopoServices::CreatePlanarSubElemBody(const QORGeoFactory_var& factory,
                                                       const QORBaseUnknown_var& object,
                                                       QORSoftwareConfiguration* configuration) {
  return BuildCharacteristicBody(kPlanarSubElemBuilder, factory, object, configuration);
}

QORGeometry_var QORMfTopoServices::CreateAxis(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object) {
  return QORZvlTopoServices::CreateAxis(factory, object);
}

int QORMfTopoServices::GetMathAxis(const QORBaseUnknown_var& object, int& dimension, QORMathPoint& origin,
                                   QORMathDirection& direction, QORMathPoint& start, QORMathPoint& end) {
  return QORZvlTopoServices::GetMathAxis(object, dimension, origin, direction, start, end);
}

int QORMfTopoServices::GetMathExtremity(const QORBaseUnknown_var& object, QORMathPoint& point) {
  return QORZvlTopoServices::GetMathExtremity(object, point);
}

int QORMfTopoServices::GetMathPlanarSubElem(const QORBaseUnknown_var& object, QORMathPlane& plane) {
  return QORZvlTopoServices::GetMathPlanarSubElem(object, plane);
}

int QORMfTopoServices::CreateValidBodyAxisSystem(QORGeoFactory* factory, QORTopData* topData, const QORBody_var& body,
                                                 const QORListValQORBaseUnknown_var& cells, QORBody_var& made,
                                                 QORCell_var& cell) {
  return QORZvlTopoServices::CreateValidBodyAxisSystem(factory, topData, body, cells, made, cell);
}

QORGeometry_var QORMfTopoServices::CreateExtremity(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object) {
  return QORZvlTopoServices::CreateExtremity(factory, object);
}

QORGeometry_var QORMfTopoServices::CreatePlanarSubElem(const QORGeoFactory_var& factory,
                                                       const QORBaseUnknown_var& object) {
  return QORZvlTopoServices::CreatePlanarSubElem(factory, object);
}

unsigned char QORMfTopoServices::GetAxisSystemAttribute(const QORBody_var& body,
                                                        QORRZLCoordSystemBodyAttr*& attribute) {
  return QORZvlTopoServices::GetAxisSystemAttribute(body, attribute);
}

int QORMfTopoServices::GetAxisSystemElemCode(QORRZLCoordSystemBodyAttr* attribute, const QORCell_var& cell,
                                             int option) {
  return QORZvlTopoServices::GetAxisSystemElemCode(attribute, cell, option);
}

unsigned char QORMfTopoServices::IsAxisSystem(const QORBody_var& body) {
  QORRZLCoordSystemBodyAttr* attribute = nullptr;
  return QORZvlTopoServices::GetAxisSystemAttribute(body, attribute);
}

int QORMfTopoServices::GetAxisSystemElemCode(const QORBody_var& body, const QORCell_var& cell) {
  QORRZLCoordSystemBodyAttr* attribute = nullptr;
  if (!QORZvlTopoServices::GetAxisSystemAttribute(body, attribute)) return 0;
  return QORZvlTopoServices::GetAxisSystemElemCode(attribute, cell, 0);
}

int QORMfTopoServices::GetAxisSystemOrigin(const QORBody_var& body, QORMathPoint& point) {
  QORRZLCoordSystemBodyAttr* attribute = nullptr;
  if (!QORZvlTopoServices::GetAxisSystemAttribute(body, attribute)) return 0;
  const QORBaseUnknown_var first(attribute->GetPlane(1)), second(attribute->GetPlane(2)), third(attribute->GetPlane(3));
  // A damaged system may leave planes that do not meet: no origin then, rather than a null cell used.
  const QORCell_var firstAxis = QORZvlTopoServices::GetCellIntersection(third, first);
  const QORCell_var secondAxis = QORZvlTopoServices::GetCellIntersection(first, second);
  if (!firstAxis || !secondAxis) return 0;
  const QORCell_var origin = QORZvlTopoServices::GetCellIntersection(firstAxis, secondAxis);
  auto* vertex = dynamic_cast<QORVertex*>(origin.Get());
  if (!vertex) return 0;
  point = vertex->GetMathPoint();
  return 1;
}

unsigned char QORMfTopoServices::DatumiserIsApropriate(const QORBody_var& body,
                                                       QORSoftwareConfiguration* configuration) {
  if (!body) {
    QORSysBftier(3001, kDatumiserText, 0);
    return 0;
  }
  const QORMfScopedTopData topData(configuration);
  QORGeoFactory* factory = body->GetFactory();
  if (!factory) {
    QORSysBftier(3002, kDatumiserText, 0);
    return 0;
  }
  const std::unique_ptr<QORBodyDatumiser> datumiser = QORPGMCreateBodyDatumiser(factory, body.Get(), topData.Get());
  if (!datumiser) {
    QORSysBftier(3003, kDatumiserText, 0);
    return 0;
  }
  return datumiser->GetResultStatus(1) != 0 ? 1 : 0;
}
