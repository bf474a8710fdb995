// Until the plot lands: the printed pages' spacing unit (set to 1 mm when the plot is prepared).
double uniteImpression = 0;
