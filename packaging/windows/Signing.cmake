# Read by cpack as it runs (CPACK_PROJECT_CONFIG_FILE): where LESOMER_SIGN_CERTIFICATE and
# LESOMER_SIGN_KEY name a code-signing certificate and its private key (PEM files), makensis signs
# the installer and its uninstaller with osslsigncode as it makes them; the program is signed as
# it is installed into the package (src/app/CMakeLists.txt). Without them nothing is signed.
if(DEFINED ENV{LESOMER_SIGN_CERTIFICATE} AND DEFINED ENV{LESOMER_SIGN_KEY})
    set(sign "osslsigncode sign -h sha256 -n \"${CPACK_NSIS_DISPLAY_NAME}\" -certs \"$ENV{LESOMER_SIGN_CERTIFICATE}\" -key \"$ENV{LESOMER_SIGN_KEY}\" -in \"%1\" -out \"%1.signed\" && mv -f \"%1.signed\" \"%1\"")
    string(APPEND CPACK_NSIS_DEFINES "\n!finalize '${sign}'\n!uninstfinalize '${sign}'")
endif()
