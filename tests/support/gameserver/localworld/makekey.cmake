# cmake -DPROGRAM=<norva_localworld> -DKEY=<private key file> -DMODULUS=<modulus file> -P makekey.cmake
# Makes the key pair that the tests' local worlds share and writes the modulus the program prints
# for it, the client's "gameserverRsaPublicKey", beside it.
execute_process(COMMAND ${PROGRAM} --generate-key ${KEY} OUTPUT_FILE ${MODULUS} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE ${KEY} ${MODULUS})
    message(FATAL_ERROR "${PROGRAM} --generate-key failed: ${result}")
endif()
