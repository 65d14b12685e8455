// placeholder until the folder gets code
