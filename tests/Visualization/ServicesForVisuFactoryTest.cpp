// The factory of the part's visualization services: it makes the class the modeler registers for them.
// Without that class the factory fails: the modeler's tests show it.

#include <gtest/gtest.h>

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"

namespace {

/// Stands for the modeler's services, under their class name, in a program linked to the host alone.
class QOREZvrServicesForVisu : public QORIZviServicesForVisu {
  QOR_CLASS(QOREZvrServicesForVisu);

 public:
  // Accepts the configuration and ignores it; no answer of this class depends on it.
  HRESULT SetConfiguration(QORSoftwareConfiguration*) override { return S_OK; }
  // Keeps the mode as the one piece of state an instance has, which is what lets the test tell two
  // instances apart.
  HRESULT SetBuildRepMode(QORZvrBuildRepMode mode) override {
    mode_ = mode;
    return S_OK;
  }
  // The answers of S_FALSE here and below leave the output arguments as the caller passed them.
  // They exist because the interface must be implemented in full before the class can be
  // instantiated.
  HRESULT GetVisuParent(const QORBaseUnknown*, QORISpecObject_var&, const QORUnicodeString&, QORPathElement*) override {
    return S_FALSE;
  }
  HRESULT GetGraphicPropertiesParent(const QORBaseUnknown*, QORISpecObject_var&, const QORUnicodeString&,
                                     QORPathElement*) override {
    return S_FALSE;
  }
  HRESULT GetVisibleChildrenInLinearBody(const QORBaseUnknown_var&, std::unique_ptr<QORListValQORBaseUnknown_var>&,
                                         const QORUnicodeString&, std::unique_ptr<QORListValQORBaseUnknown_var>*,
                                         std::unique_ptr<QORListValQORBaseUnknown_var>*, QORListValQORBaseUnknown_var*,
                                         QORListValQORBaseUnknown_var*, const QORBaseUnknown_var&) override {
    // Hands the stored mode back as the result code, since the interface is the test's only way to
    // the private field. A mode of 128 comes back as 128, which is no real status.
    return static_cast<HRESULT>(mode_);
  }
  HRESULT GetVisibleChildren(const QORBaseUnknown_var&, QORListValQORBaseUnknown_var&, const QORUnicodeString&,
                             int) override {
    return S_FALSE;
  }
  HRESULT GetVisuChildrenForRootLinearBody(const QORBaseUnknown_var&, QORListValQORBaseUnknown_var&,
                                           const QORUnicodeString&, int, int) override {
    return S_FALSE;
  }
  HRESULT FindInputsToRemoveFromVisualization(const QORBaseUnknown_var&, QORListValQORBaseUnknown_var&, int) override {
    return S_FALSE;
  }
  HRESULT CheckCurrentInLinearBody(const QORBaseUnknown_var&, QORBaseUnknown_var&, const QORBaseUnknown_var&,
                                   QORListValQORBaseUnknown_var*, const QORUnicodeString&) override {
    return S_FALSE;
  }
  HRESULT GetVisuAbsorption(const QORBaseUnknown_var&, std::unique_ptr<QORListValQORBaseUnknown_var>&) override {
    return S_FALSE;
  }
  HRESULT SelectCurrentBodyChildren(const QORBaseUnknown_var&, const QORBaseUnknown_var&, QORListValQORBaseUnknown_var*,
                                    int, const QORUnicodeString&, unsigned char&) override {
    return S_FALSE;
  }
  // Gives an empty handle and leaves the path untouched, so a caller finds no body here.
  QORBaseUnknown_var GetTopShapeBodyAndPath(const QORBaseUnknown*, QORPathElement*) override { return {}; }
  HRESULT GetTopShapeBody(const QORBaseUnknown_var&, QORBaseUnknown_var&) override { return S_FALSE; }
  QORBaseUnknown_var GetShapeBody(const QORBaseUnknown*, QORBaseUnknown_var*) override { return {}; }
  HRESULT ComputeVisualizedImpact(const QORBaseUnknown_var&, QORListValQORBaseUnknown_var&, unsigned char,
                                  const QORUnicodeString&) override {
    return S_FALSE;
  }
  HRESULT WhichImpacts(const QORBaseUnknown_var&, int&) override { return S_FALSE; }
  HRESULT GetAllSolidChildren(const QORBaseUnknown_var&, QORListValQORBaseUnknown_var&) override { return S_FALSE; }
  HRESULT GetVisuPathElementToFeature(const QORBaseUnknown_var&, QORPathElement_var&) override { return S_FALSE; }

 private:
  // A new instance starts at 0, the value the test expects from the services whose mode it never
  // sets.
  QORZvrBuildRepMode mode_ = 0;
};

}  // namespace

// Creatable lets the runtime make instances of the class, which the factory needs: its caller
// passes only the handle to fill.
QOR_REGISTER(QOREZvrServicesForVisu).Answers<QORIZviServicesForVisu>().Creatable();

TEST(ServicesForVisuFactory, MakesANewInstanceOfTheRegisteredServicesForEachCall) {
  // The test keeps both handles to the end, so the two instances exist side by side and their
  // addresses can be compared.
  QORIZviServicesForVisu_var first;
  QORIZviServicesForVisu_var second;
  // Each call must succeed before its handle is used, hence the assertions and not mere
  // expectations.
  ASSERT_EQ(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(first), S_OK);
  ASSERT_EQ(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(second), S_OK);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first == second);
  // Set on the first instance only. If the factory handed out one shared object, the second would
  // answer 128 as well.
  first->SetBuildRepMode(128);
  // Only fills the output parameter of the two calls below; it is empty before and stays empty.
  std::unique_ptr<QORListValQORBaseUnknown_var> none;
  EXPECT_EQ(first->GetVisibleChildrenInLinearBody({}, none, L"", nullptr, nullptr, nullptr, nullptr, {}), 128);
  // Different handles alone would not exclude shared state; the 0 here shows that the mode belongs
  // to the instance.
  EXPECT_EQ(second->GetVisibleChildrenInLinearBody({}, none, L"", nullptr, nullptr, nullptr, nullptr, {}), 0);
}
