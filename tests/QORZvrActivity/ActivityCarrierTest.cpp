// The activity carriers of datum features linked to another document: the internal activation when they
// answer it, a failure when they do not.

#include <gtest/gtest.h>

#include "Host/Modeler/ExternalLinks/QORIActivateInternal.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"

namespace {

/// A datum that stands for an element of another document, without activation of its own.
class LinkedDatum : public QORI3DGeometricalElement, public QORIMf3DBehavior, public QORIExternalLink {
  QOR_CLASS(LinkedDatum);

 public:
  HRESULT IsASolid() override { return E_FAIL; }
  HRESULT IsAShape() override { return S_OK; }
  HRESULT IsADatum() override { return S_OK; }
};

/// The same datum with its internal activation, which keeps its state here.
class ActivatedDatum : public LinkedDatum, public QORIActivateInternal {
  QOR_CLASS(ActivatedDatum);

 public:
  HRESULT GetActivityState(int& value) override {
    value = state;
    return S_OK;
  }
  HRESULT ActivateInternal() override {
    state = 0;
    return S_OK;
  }
  HRESULT InActivateInternal() override {
    state = 1;
    return S_OK;
  }
  int state = 0;
};

}  // namespace

QOR_REGISTER(LinkedDatum).Answers<QORI3DGeometricalElement, QORIMf3DBehavior, QORIExternalLink>();
QOR_REGISTER(ActivatedDatum)
    .Base("LinkedDatum")
    .Answers<QORI3DGeometricalElement, QORIMf3DBehavior, QORIExternalLink, QORIActivateInternal>();

namespace {

TEST(ActivityCarrier, ALinkedDatumWithoutInternalActivationFails) {
  const QORBaseUnknown_var datum = QORMake<LinkedDatum>();
  QORIID carrier;
  EXPECT_EQ(QORZvrActivityServices::ActivityInterface(datum, carrier), E_FAIL);
  unsigned char status = 7;
  EXPECT_EQ(QORZvrActivityServices::ActivityStatus(datum, status), E_FAIL);
  EXPECT_EQ(status, 7);
  EXPECT_EQ(QORZvrActivityServices::ManageActivation(datum, 0), E_FAIL);
}

TEST(ActivityCarrier, ALinkedDatumIsSwitchedThroughItsInternalActivation) {
  const auto implementation = QORMake<ActivatedDatum>();
  const QORBaseUnknown_var datum = implementation;
  QORIID carrier;
  ASSERT_EQ(QORZvrActivityServices::ActivityInterface(datum, carrier), S_OK);
  EXPECT_TRUE(carrier == QORIActivateInternal::IID());

  EXPECT_EQ(QORZvrActivityServices::InActivate(datum), S_OK);
  EXPECT_EQ(implementation->state, 1);
  unsigned char status = 7;
  EXPECT_EQ(QORZvrActivityServices::ActivityStatus(datum, status), S_OK);
  EXPECT_EQ(status, 0);

  EXPECT_EQ(QORZvrActivityServices::Activate(datum), S_OK);
  EXPECT_EQ(QORZvrActivityServices::ActivityStatus(datum, status), S_OK);
  EXPECT_EQ(status, 1);

  implementation->state = 2;
  EXPECT_EQ(QORZvrActivityServices::ActivityStatus(datum, status), E_FAIL);
}

}  // namespace
