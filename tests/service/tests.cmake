# The service's tests as ctest runs them: the API tests once per database
# (each a process of its own, so the PostgreSQL cluster is started once for
# its whole suite), the rest one test per case.
add_test(NAME service_api_sqlite COMMAND nevoria_service_tests --gtest_filter=*/ApiTest.*/sqlite)
add_test(NAME service_api_postgresql COMMAND nevoria_service_tests --gtest_filter=*/ApiTest.*/postgresql)
add_test(NAME service_units COMMAND nevoria_service_tests --gtest_filter=-*/ApiTest.*:*Fault*)
add_test(NAME service_faults COMMAND nevoria_service_tests --gtest_filter=*Fault*)
