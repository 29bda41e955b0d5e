// The factory of the part's visualization services.

#include <gtest/gtest.h>

#include "Host/Visualization/QORIZviServicesForVisu.h"

TEST(ServicesForVisuFactory, GivesNothingAndFailsWhenNoLibraryRegistersTheServices) {
  QORIZviServicesForVisu* services = reinterpret_cast<QORIZviServicesForVisu*>(&services);
  EXPECT_EQ(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(services), E_FAIL);
  EXPECT_EQ(services, nullptr);
}
