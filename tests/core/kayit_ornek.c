/* Registration entry points: registering succeeds, unregistering fails. */
int DllRegisterServer(void) { return 0; }
int DllUnregisterServer(void) { return 1; }
